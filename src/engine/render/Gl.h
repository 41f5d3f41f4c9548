// The one place that includes the OpenGL ES 3.0 API. Keep to 3.0: phones have it.
#pragma once

#include <GLES3/gl3.h>
