#include "platform/ui/Keys.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace kilostan::ui {
namespace {

// The tab page the widget lies on, none for the controls around the pages.
const QWidget* pageOf(const QWidget* widget, const QWidget* window) {
    for (const QWidget* child = widget; child && child != window; child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        if (qobject_cast<const QStackedWidget*>(parent) &&
            qobject_cast<const QTabWidget*>(parent->parentWidget()))
            return child;
    }
    return nullptr;
}

struct TakenKey {
    QChar key;
    const QWidget* page;
};

// Two controls show together unless they lie on different pages.
bool clashes(const QList<TakenKey>& taken, QChar key, const QWidget* page) {
    return std::any_of(taken.begin(), taken.end(), [key, page](const TakenKey& other) {
        return other.key == key && (!other.page || !page || other.page == page);
    });
}

// The caption's letters in the order they are offered as its key: word beginnings first.
QList<int> keyCandidates(const QString& caption) {
    QList<int> starts, rest;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c.toLatin1() == 0 || !c.isLetterOrNumber())
            continue;
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        (wordStart ? starts : rest) << i;
    }
    return starts + rest;
}

QString withoutAccessKey(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption;
}

// A button waiting for its key: its caption without keys ("&&" kept as \x01) and where in it the
// key may go.
struct Keyless {
    QAbstractButton* button;
    const QWidget* page;
    QString bare;
    QList<int> places;
};

// Chooses a key for each button so that every button gets one where the letters allow: the
// buttons around the pages are tried letter by letter, and for each try the buttons of every page
// are matched to the letters left (a bipartite matching, which finds one whenever one exists).
class KeyChoice {
public:
    KeyChoice(QList<Keyless>& buttons, QList<TakenKey>& taken) : m_buttons(buttons), m_taken(taken) {
        for (int i = 0; i < buttons.size(); ++i)
            (buttons[i].page ? m_onPages[buttons[i].page] : m_around) << i;
    }

    bool choose(int next = 0) {
        if (next == m_around.size())
            return matchPages();
        if (++m_steps > kMaxSteps)
            return false;
        const Keyless& each = m_buttons[m_around[next]];
        for (int at : each.places) {
            const QChar key = each.bare[at].toLower();
            if (clashes(m_taken, key, nullptr))
                continue;
            m_taken << TakenKey{key, nullptr};
            m_chosen[m_around[next]] = at;
            if (choose(next + 1))
                return true;
            m_taken.removeLast();
            m_chosen.remove(m_around[next]);
        }
        return false;
    }

    // Where no choice serves every button: each takes its first free letter, in order.
    void chooseEach() {
        m_chosen.clear();
        for (int i = 0; i < m_buttons.size(); ++i)
            for (int at : m_buttons[i].places) {
                const QChar key = m_buttons[i].bare[at].toLower();
                if (clashes(m_taken, key, m_buttons[i].page))
                    continue;
                m_taken << TakenKey{key, m_buttons[i].page};
                m_chosen[i] = at;
                break;
            }
    }

    int placeOf(int button) const { return m_chosen.value(button, -1); }

private:
    bool matchPages() {
        for (auto page = m_onPages.cbegin(); page != m_onPages.cend(); ++page) {
            QMap<QChar, int> holder; // letter -> button holding it on this page
            for (int button : page.value()) {
                QSet<QChar> seen;
                if (!augment(button, page.key(), holder, seen))
                    return false;
            }
            for (auto held = holder.cbegin(); held != holder.cend(); ++held)
                m_chosen[held.value()] = placeOfKey(held.value(), held.key());
        }
        for (auto page = m_onPages.cbegin(); page != m_onPages.cend(); ++page)
            for (int button : page.value())
                m_taken << TakenKey{m_buttons[button].bare[m_chosen[button]].toLower(), page.key()};
        return true;
    }

    bool augment(int button, const QWidget* page, QMap<QChar, int>& holder, QSet<QChar>& seen) {
        const Keyless& each = m_buttons[button];
        for (int at : each.places) {
            const QChar key = each.bare[at].toLower();
            if (seen.contains(key) || clashes(m_taken, key, page))
                continue;
            seen.insert(key);
            if (!holder.contains(key) || augment(holder[key], page, holder, seen)) {
                holder[key] = button;
                return true;
            }
        }
        return false;
    }

    int placeOfKey(int button, QChar key) const {
        for (int at : m_buttons[button].places)
            if (m_buttons[button].bare[at].toLower() == key)
                return at;
        return -1;
    }

    static constexpr int kMaxSteps = 20000;
    QList<Keyless>& m_buttons;
    QList<TakenKey>& m_taken;
    QList<int> m_around;
    QMap<const QWidget*, QList<int>> m_onPages;
    QMap<int, int> m_chosen;
    int m_steps = 0;
};

// Where every letter of a caption is taken by the controls showing with it, the key follows the
// caption in brackets, as with captions written in scripts without Latin letters: a digit.
QString digitKey(QList<TakenKey>& taken, const QWidget* page) {
    for (char digit = '1'; digit <= '9'; ++digit) {
        const QChar key = QLatin1Char(digit);
        if (clashes(taken, key, page))
            continue;
        taken << TakenKey{key, page};
        return QStringLiteral(" (&%1)").arg(key);
    }
    return {};
}

void giveKeys(QList<Keyless>& keyless, QList<TakenKey>& taken) {
    // The buttons with the fewest letters to choose from choose first.
    std::stable_sort(keyless.begin(), keyless.end(), [](const Keyless& one, const Keyless& other) {
        return one.places.size() < other.places.size();
    });
    KeyChoice choice(keyless, taken);
    if (!choice.choose())
        choice.chooseEach();
    for (int i = 0; i < keyless.size(); ++i) {
        Keyless& each = keyless[i];
        const int at = choice.placeOf(i);
        if (at >= 0)
            each.bare.insert(at, QLatin1Char('&'));
        else
            each.bare += digitKey(taken, each.page);
        each.button->setText(each.bare.replace(QStringLiteral("\x01"), QStringLiteral("&&")));
    }
}

} // namespace

QChar accessKey(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

void giveAccessKeys(QWidget* window) {
    QList<TakenKey> taken;
    const auto take = [&taken, window](const QWidget* control, const QString& caption) {
        const QChar key = accessKey(caption);
        if (key.isNull() || clashes(taken, key, pageOf(control, window)))
            return false;
        taken << TakenKey{key, pageOf(control, window)};
        return true;
    };
    // Labels and boxes keep the keys they have; buttons keep theirs where no other control has it.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->window() == window)
            take(label, label->text());
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        if (box->window() == window)
            take(box, box->title());
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->window() == window)
            for (const QAction* menu : bar->actions())
                take(bar, menu->text());
    QList<Keyless> keyless;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window || button->text().isEmpty())
            continue;
        const bool pressable = qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button);
        if (take(button, button->text()) || !pressable)
            continue;
        const QString bare = withoutAccessKey(button->text());
        keyless << Keyless{button, pageOf(button, window), bare, keyCandidates(bare)};
    }
    giveKeys(keyless, taken);
}

void closeOnEscape(QWidget* window, QAbstractButton* exit, std::function<bool()> cancelTyping) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, exit, [exit, cancelTyping = std::move(cancelTyping)] {
        if (cancelTyping && cancelTyping())
            return;
        exit->click();
    });
}

namespace {

// Presses the page's save button for Return in the page's edit that has the focus, which the edit
// does not take for itself; the button is the page's default while the page shows.
class ReturnSaves : public QObject {
public:
    ReturnSaves(QWidget* page, QPushButton* save) : QObject(page), m_save(save) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            m_save->setDefault(true);
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !m_save->isVisible() || !m_save->isEnabled())
            return false;
        m_save->click();
        return true;
    }

private:
    QPushButton* m_save;
};

} // namespace

void saveOnReturn(QWidget* page, QPushButton* save) {
    auto* filter = new ReturnSaves(page, save);
    page->installEventFilter(filter);
    for (QWidget* edit : page->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(edit) || qobject_cast<QAbstractSpinBox*>(edit) ||
            qobject_cast<QComboBox*>(edit))
            edit->installEventFilter(filter);
}

} // namespace kilostan::ui
