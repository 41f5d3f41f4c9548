// The cost of one save on the main thread: a veteran's record stored and synced, as the game
// does at every pause, quit, grant and won stage.
#pragma once

namespace ruinfield::bench {

// The p99 of `saves` saves, in milliseconds; negative when a save failed.
double saveP99Ms(int saves);

}  // namespace ruinfield::bench
