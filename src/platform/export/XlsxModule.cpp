// The module that brings the XLSX library (and the compression and cryptography it pulls in) into
// the program when a workbook is written.
#include "platform/export/XlsxLibrary.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const void* kilostan_xlsx_library() {
    static const kilostan::exporting::XlsxLibrary library{
        &workbook_new,           &workbook_add_format,    &format_set_bold,        &format_set_num_format,
        &workbook_add_worksheet, &worksheet_write_number, &worksheet_write_string, &worksheet_write_datetime,
        &worksheet_set_column,   &worksheet_freeze_panes, &workbook_close};
    return &library;
}
