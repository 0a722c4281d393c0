#pragma once

// The library's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

namespace kilostan::paradox {

// The functions of the Paradox library the reader uses, as its module gives them.
struct PxLibrary {
    decltype(&PX_new3) newDoc;
    decltype(&PX_open_file) openFile;
    decltype(&PX_get_num_records) recordCount;
    decltype(&PX_get_recordsize) recordSize;
    decltype(&PX_get_num_fields) fieldCount;
    decltype(&PX_get_field) field;
    decltype(&PX_get_record) record;
    decltype(&PX_delete) deleteDoc;
};

// The entry of the module "kilostan-paradox".
inline constexpr char kPxLibraryEntry[] = "kilostan_paradox_library";

} // namespace kilostan::paradox
