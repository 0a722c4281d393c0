/*
 * Makes the program let go of the data folder's tables and take them up again afterwards.
 * releaseDataFolder hides the windows, closes the register's tables and notes in m_reopen which of
 * the windows' own views were open; resumeDataFolder reopens the register's tables and just those
 * views. The two calls belong in pairs, release first. Windows are reached through ifBuilt, so
 * none is built merely to be closed, and those hidden are not shown again here.
 */
#include "shell/ProgramFolderUsers.h"

#include "data/TParametry1.h"
#include "deadlines/TOpcjeDlaTerminow.h"
#include "document/RegisterData.h"
#include "lumpsum/TRyczaltEwidencja.h"
#include "platform/db/Table.h"
#include "platform/files/FolderLock.h"
#include "reference/TCel_Wyjazdu.h"
#include "reference/TJaki_Wydatek.h"
#include "reference/TKierowcy1.h"
#include "reference/TPojazdy_firmy.h"
#include "reference/TStawki_poj.h"
#include "reference/TTrasy.h"
#include "reference/TWlascicielPodatnik.h"
#include "register/TEwidencja_przejazdow.h"
#include "reports/TFormularzWydrukow.h"
#include "shell/TNowy_Okres.h"
#include "shell/Windows.h"

namespace kilostan::shell {

ProgramFolderUsers::ProgramFolderUsers(Windows& windows, files::FolderLock& lock)
    : m_windows(windows), m_lock(lock) {}

// A window not built yet holds no view.
QList<db::Table*> ProgramFolderUsers::ownViews() {
    // The pointers lead to tables reached through the windows; OnDemand keeps a window once built,
    // so they can be held from release to resume.
    QList<db::Table*> views;
    if (auto* terminy = m_windows.opcjeDlaTerminow.ifBuilt())
        views << &terminy->TableTerminy();
    if (auto* ryczalt = m_windows.ryczaltEwidencja.ifBuilt())
        views << &ryczalt->TableRyczalt();
    return views;
}

void ProgramFolderUsers::releaseDataFolder() {
    // A window left on screen would show records of files that are being replaced.
    const QList<QWidget*> showingData = {m_windows.ewidencja.ifBuilt(),
                                         m_windows.pojazdyFirmy.ifBuilt(),
                                         m_windows.stawkiPoj.ifBuilt(),
                                         m_windows.celWyjazdu.ifBuilt(),
                                         m_windows.jakiWydatek.ifBuilt(),
                                         m_windows.formularzWydrukow.ifBuilt(),
                                         m_windows.trasy.ifBuilt(),
                                         m_windows.nowyOkres.ifBuilt(),
                                         m_windows.ryczaltEwidencja.ifBuilt(),
                                         m_windows.opcjeDlaTerminow.ifBuilt(),
                                         m_windows.kierowcy.ifBuilt(),
                                         m_windows.wlascicielPodatnik.ifBuilt()};
    for (QWidget* window : showingData)
        if (window)
            window->hide();
    m_windows.registerData.closeAllTables();
    // Release must not be repeated before a resume: the second call would find the views closed
    // and leave this list empty, and they would stay closed.
    m_reopen.clear();
    for (db::Table* view : ownViews())
        if (view->isOpen()) {
            m_reopen << view;
            view->close();
        }
}

void ProgramFolderUsers::resumeDataFolder() {
    // The lock stays taken all through a backup or a restore; this only confirms it.
    m_lock.take();
    m_windows.registerData.reopenAllTables();
    // as_const keeps the loop from detaching the list, which would copy it if it were shared.
    for (db::Table* view : std::as_const(m_reopen))
        view->open();
    // Emptied so that a further resume without a release does not open the same views again.
    m_reopen.clear();
}

} // namespace kilostan::shell
