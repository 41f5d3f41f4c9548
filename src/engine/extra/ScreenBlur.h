// A blurred picture of what a camera sees: the camera draws once into a small render texture,
// which is read back and blurred. Needs the renderer; without one there is no picture.
#pragma once

#include <memory>

namespace engine {

class Camera;
class Texture;
struct Image;

// `downscale` divides the camera's target size; `radius` is the blur's reach in pixels of
// the small picture.
std::shared_ptr<Texture> renderBlurred(Camera& camera, int downscale = 4, int radius = 3);

// Box blur, run three times (close to a Gaussian), in place; edges clamp.
void blurImage(Image& image, int radius);

}  // namespace engine
