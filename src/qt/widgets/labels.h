#pragma once

#include "qt/widgets/control_view.h"

#include <QColor>
#include <QLabel>

namespace qt::widgets {

// The clock label: shows exactly the clock control's text, on a pill that turns to warning
// colours as the package's time runs short. It paints all of its own area, so a clock tick
// repaints this label and nothing beneath it. It never formats the time itself.
class ClockLabel final : public QLabel, public ControlView {
public:
    ClockLabel(const ViewContext& context, model::PackageId package, const QColor& background);

    int warningLevel() const { return static_cast<int>(m_warning); }

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const ViewContext& m_context;
    model::PackageId m_package;
    QColor m_background;
    model::ClockWarning m_warning = model::ClockWarning::None;
};

// The score label of the score screen: the score's text, large. It never works the score out.
class ScoreLabel final : public QLabel, public ControlView {
public:
    ScoreLabel();

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;
};

} // namespace qt::widgets
