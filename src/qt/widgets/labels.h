#pragma once

#include "qt/widgets/control_view.h"
#include "qt/widgets/rich_text.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>

namespace qt::widgets {

// A wrapping label that remembers its heights while its text, type and margins stay as they
// were; a label would lay its text out for each question.
class TextLabel final : public QLabel {
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override;

private:
    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable QMargins m_measuredMargins;
    mutable HeightsByWidth m_heights;
};

// The clock label: shows the scene's clock, its text on a pill that turns to warning colours as
// the package's time runs short, named with the time left in words. Its size is fixed whatever
// the text and it paints all of its own area, so a clock tick lays nothing out and repaints this
// label alone. It never formats the time itself.
class ClockLabel final : public QLabel, public ControlView {
public:
    ClockLabel(const ViewContext& context, model::PackageId package, const QColor& background);

    int warningLevel() const { return static_cast<int>(m_warning); }

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;

    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitFont();

    const ViewContext& m_context;
    QSize m_size;
    QPixmap m_pill; // drawn once for each look and size; a tick draws only the text on it

    model::PackageId m_package;
    QColor m_background;
    model::ClockWarning m_warning = model::ClockWarning::None;
};

// The score label of the score screen: the score's text, large, named as the scene names it. It
// never works the score out.
class ScoreLabel final : public QLabel, public ControlView {
public:
    explicit ScoreLabel(const ViewContext& context);

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;

private:
    const ViewContext& m_context;
};

} // namespace qt::widgets
