#include "qt/widgets/control_view.h"

#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace qt::widgets {

ControlView* ControlView::createChild(const stage::Control&, const std::string&)
{
    return nullptr;
}

void setTextIfChanged(QLabel& label, const QString& text)
{
    if (label.text() != text)
        label.setText(text);
}

void setShownIfChanged(QWidget& widget, bool shown)
{
    // A widget never shown or hidden on purpose would be shown by its layout later on.
    if (!widget.testAttribute(Qt::WA_WState_ExplicitShowHide) || widget.isHidden() == shown)
        widget.setVisible(shown);
}

void setRoleIfChanged(QWidget& widget, const char* property, const QVariant& value)
{
    if (widget.property(property) == value)
        return;
    widget.setProperty(property, value);
    // Style sheets read properties when polished; polish again so the new look shows, also on
    // the children its rules reach (a button's label).
    QList<QWidget*> polished = widget.findChildren<QWidget*>();
    polished.prepend(&widget);
    for (QWidget* each : polished) {
        each->style()->unpolish(each);
        each->style()->polish(each);
        each->update();
    }
}

} // namespace qt::widgets
