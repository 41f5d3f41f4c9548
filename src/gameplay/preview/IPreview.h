// A demo of the arsenal's preview rig: it announces itself to the rig, starts, and stops,
// removing what it spawned.
#pragma once

namespace Ruinfield {

class IPreview {
public:
    virtual ~IPreview() = default;
    virtual void Register() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Ruinfield
