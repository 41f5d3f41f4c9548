// One entry of the resource version list: a file, its digest and its sizes.
#pragma once

#include <string>

namespace TarnFramework {

struct ABFileInfo {
    std::string filename;
    std::string md5;  // as written in the list
    float rawSize = 0;
    float compressSize = 0;
};

}  // namespace TarnFramework
