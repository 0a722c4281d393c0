# A build from scratch spends most of its time parsing the same Qt headers again and again: each
# large target parses them once into a precompiled header that its sources start from.
set(KILOSTAN_PCH_CORE <QString> <QStringList> <QList> <QDate> <QDir> <QFileInfo> <QFile> <QVariant>
  <QHash> <QObject> <QTextStream> <functional> <memory> <optional> <vector>)
set(KILOSTAN_PCH_WIDGETS ${KILOSTAN_PCH_CORE} <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit>
  <QComboBox> <QCheckBox> <QDateEdit> <QBoxLayout> <QGridLayout> <QFormLayout> <QHeaderView>
  <QTableWidget> <QApplication> <QPainter> <QPrinter>)
set(KILOSTAN_PCH_TESTS ${KILOSTAN_PCH_WIDGETS} <QTemporaryDir> <QProcess> <gtest/gtest.h>)

# kind: CORE for targets on Qt Core alone, WIDGETS for window targets, TESTS for test programs.
function(kilostan_precompile_qt target kind)
  target_precompile_headers(${target} PRIVATE ${KILOSTAN_PCH_${kind}})
endfunction()

# A unity build compiles a target's sources in batches, one translation unit each, so the headers
# every source includes are parsed once per batch instead of once per source. Batches of eight keep
# both cores busy on the big targets and a change recompiles only its batch.
option(KILOSTAN_UNITY "Compile the big targets' sources in batches (unity build)" ON)
set(KILOSTAN_UNITY_BATCH_SIZE 8)

function(kilostan_unity target)
  if(KILOSTAN_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${KILOSTAN_UNITY_BATCH_SIZE})
  endif()
endfunction()
