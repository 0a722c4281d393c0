#pragma once

#include <xlsxwriter.h>

namespace kilostan::exporting {

// The functions of the XLSX library the workbook writer uses, as its module gives them.
struct XlsxLibrary {
    decltype(&workbook_new) newWorkbook;
    decltype(&workbook_add_format) addFormat;
    decltype(&format_set_bold) setBold;
    decltype(&format_set_num_format) setNumberFormat;
    decltype(&workbook_add_worksheet) addWorksheet;
    decltype(&worksheet_write_number) writeNumber;
    decltype(&worksheet_write_string) writeString;
    decltype(&worksheet_write_datetime) writeDatetime;
    decltype(&worksheet_set_column) setColumn;
    decltype(&worksheet_freeze_panes) freezePanes;
    decltype(&workbook_close) close;
};

// The entry of the module "kilostan-xlsx".
inline constexpr char kXlsxLibraryEntry[] = "kilostan_xlsx_library";

} // namespace kilostan::exporting
