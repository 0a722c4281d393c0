#pragma once

#include <QChar>
#include <QString>

namespace kilostan::test {

// The space the program puts between groups of digits ("1 500,00"), which a line never breaks at.
inline const QString kNoBreakSpace(QChar(0x00A0));

} // namespace kilostan::test
