/*
 * Runs a handler and turns two expected exception types into false, telling the prompter only of a
 * DbError; other exceptions reach the caller.
 */
#include "platform/ui/Guard.h"

#include "platform/db/DbError.h"
#include "platform/ui/Prompter.h"

namespace kilostan::ui {

bool guarded(Prompter& prompter, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const db::AbortOperation&) {
        return false;
    } catch (const db::DbError& error) {
        prompter.standardError(error.message());
        return false;
    }
}

} // namespace kilostan::ui
