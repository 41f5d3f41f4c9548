// The screens library: the game's screens live in the folders below this one.
