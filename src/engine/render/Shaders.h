// The renderer's GLSL ES 3.00 programs and the helper that builds them.
#pragma once

#include <string>

namespace engine::shaders {

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Lays the effects target over the frame, drawn with the sky's full-screen triangle.
extern const char* const kEffectsFragment;

// Compiles and links, binding the shared attribute slots; 0 and a message on failure.
unsigned buildProgram(const char* vertex, const char* fragment, std::string& error);

}  // namespace engine::shaders
