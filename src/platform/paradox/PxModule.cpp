// The module that brings the Paradox library into the program when an older installation's tables
// are read.
#include "platform/paradox/PxLibrary.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const void* kilostan_paradox_library() {
    static const kilostan::paradox::PxLibrary library{
        &PX_new3,           &PX_open_file, &PX_get_num_records, &PX_get_recordsize,
        &PX_get_num_fields, &PX_get_field, &PX_get_record,      &PX_delete};
    return &library;
}
