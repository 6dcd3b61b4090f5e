// Jet's own numbers for the failures of reading a file, carried by the Failure the reader throws.
#pragma once

namespace orvik::jet {

enum ReadError : int {
    CannotOpen = 3051, // the file is there but cannot be read (in use, no permission, a folder)
    TableNotFound = 3078,
    DamagedFile = 3343,
    FileTooLarge = 3183, // larger than Jet 4's 2 GB: refused before it is read
    OutOfMemory = 7,
};

} // namespace orvik::jet
