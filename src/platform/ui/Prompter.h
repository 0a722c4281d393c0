#pragma once

#include <QString>

class QWidget;

namespace kilostan::ui {

// Every message box of the program goes through a prompter, so that tests can script it.
class Prompter {
public:
    virtual ~Prompter() = default;
    // A plain box with one OK button; the application title is the default caption.
    virtual void information(const QString& text, const QString& caption = QStringLiteral("KILOSTAN")) = 0;
    // The toolkit's standard error box, used for engine and conversion errors.
    virtual void standardError(const QString& text) = 0;
};

// The real boxes, modal over the given window.
class WidgetPrompter : public Prompter {
public:
    explicit WidgetPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void information(const QString& text, const QString& caption) override;
    void standardError(const QString& text) override;

private:
    QWidget* m_parent;
};

} // namespace kilostan::ui
