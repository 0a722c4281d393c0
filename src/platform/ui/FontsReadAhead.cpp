#include "platform/ui/FontsReadAhead.h"

#include <QApplication>
#include <QFontMetrics>

namespace kilostan::ui {

FontsReadAhead::FontsReadAhead()
    : m_reading([font = QApplication::font()] {
          // Polish letters, so that a fallback font the window would need is looked up here too.
          QFontMetrics(font).horizontalAdvance(QStringLiteral("EWIDENCJA Ąą Łł Śś"));
      }) {}

FontsReadAhead::~FontsReadAhead() {
    m_reading.join();
}

} // namespace kilostan::ui
