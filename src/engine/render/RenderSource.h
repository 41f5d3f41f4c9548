// Something that hands draws to the renderer as each frame is drawn: mesh renderers, particle
// systems, lines. A source registers while enabled and submits when asked.
#pragma once

#include <vector>

namespace engine {

class Renderer;

class RenderSource {
public:
    virtual ~RenderSource() = default;
    virtual void collect(Renderer& renderer) = 0;

protected:
    RenderSource() = default;
    RenderSource(const RenderSource&) = default;
    RenderSource& operator=(const RenderSource&) = default;
};

// The sources enabled now, in the order they were enabled. Adding twice keeps one entry.
void addRenderSource(RenderSource* source);
void removeRenderSource(RenderSource* source);
const std::vector<RenderSource*>& renderSources();

}  // namespace engine
