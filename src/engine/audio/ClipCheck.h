// Measures a clip for the faults that are heard: clipping, a DC offset, and a loop whose end
// does not run smoothly into its start. The recipe renderer's tool and tests read these.
#pragma once

namespace engine {

class AudioClip;

struct ClipCheck {
    double peakDb = -200;  // the loudest sample, dBFS
    double dcOffset = 0;   // the mean of the largest channel, as a share of full scale
    // Across the join from the last frame to the first, and at worst within 5 ms either side
    // of it: the step from one sample to the next, and the change of that step (the bend).
    double joinStep = 0, nearStep = 0;
    double joinBend = 0, nearBend = 0;

    static ClipCheck of(const AudioClip& clip);
    // The join is no sharper than the sound around it: it neither clicks nor kinks.
    bool joinsSmoothly() const;
};

}  // namespace engine
