#pragma once

#include "platform/print/Canvas.h"

#include <QStringList>

namespace kilostan::print {

// A canvas that draws nothing and writes down what is drawn, for tests: one line per text,
// "<x> <y> <clip or -> <font> | <text>". Text is measured simply and the same everywhere: a
// character is half the font's height wide.
class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(int resolution = 600) : m_resolution(resolution) {}

    int resolution() const override { return m_resolution; }
    QSize pageSize() const override;
    void setLandscape(bool landscape) override { m_landscape = landscape; }
    bool begin() override;
    void end() override { ++m_jobsEnded; }
    bool aborted() const override { return m_aborted; }
    void setFont(const QFont& font) override { m_font = font; }
    QFont font() const override { return m_font; }
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    void drawClippedText(const QRect& clip, int x, int y, const QString& text) override;
    void drawText(int x, int y, const QString& text) override;

    void abort() { m_aborted = true; }
    void refuseToBegin() { m_refuseBegin = true; }
    bool landscape() const { return m_landscape; }
    int jobsBegun() const { return m_jobsBegun; }
    int jobsEnded() const { return m_jobsEnded; }
    const QStringList& drawn() const { return m_drawn; }

private:
    QString fontText() const;

    int m_resolution;
    bool m_landscape = false;
    bool m_aborted = false;
    bool m_refuseBegin = false;
    int m_jobsBegun = 0;
    int m_jobsEnded = 0;
    QFont m_font;
    QStringList m_drawn;
};

} // namespace kilostan::print
