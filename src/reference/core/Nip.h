#pragma once

#include <QString>

namespace kilostan::ref {

// What is wrong with a NIP as typed; empty when it is sound: ten digits, commonly written with
// hyphens or blanks ("123-456-32-18"), the last one the check digit of the first nine (weights 6, 5,
// 7, 2, 3, 4, 5, 6, 7, sum mod 11; a sum giving 10 is never issued). An empty NIP is not judged here.
QString nipFault(const QString& nip);

} // namespace kilostan::ref
