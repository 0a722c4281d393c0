#pragma once

#include <QDialog>

class QPushButton;

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::reg {}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::ref {

// "KIEROWCY POJAZDÓW": the drivers in Kierowcy.DB, and the choice of a driver for the trip being
// entered in the register. Works on the register data's view of Kierowcy.DB, which the
// caller opens before showing the window; leaving the window closes it.
class TKierowcy1 : public QDialog {
    Q_OBJECT
public:
    TKierowcy1(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);

    // The register shows the hand-over button when it asks for a driver for its trip.
    void showHandOver(bool show);

    void reject() override;

private:
    void buildWindow();
    void WprowadzImieNazwiskoClick();
    void AnulujClick();
    void ZamknijClick();

    ui::Context& m_context;
    doc::RegisterData& m_data;
    QPushButton* m_wprowadz = nullptr;
};

} // namespace kilostan::ref
