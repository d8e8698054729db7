#pragma once

#include "app/face.h"
#include "scene/scene.h"
#include "stage/sequence.h"

#include <QPushButton>
#include <QString>

#include <functional>
#include <string>

class QLabel;

namespace qt::widgets {

// What every view may use: the scene of the screen that stands, composed after each event but
// a clock tick; the app's face, for the parts of a scene a view needs on their own; and where
// taps go.
struct ViewContext {
    const app::Face& face;
    const scene::Scene& scene;
    std::function<void(const std::string& path)> tap;
    // A tap on the answer sheet's cell of question `number`.
    std::function<void(int number)> tapCell;
};

class ControlView;

// Something that shows the controls of one sequence: it creates their views in its places. It
// does not keep them up to date; the window does, after every event.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    // The view of `child`, placed where this host shows it; null when it has no place for it.
    virtual ControlView* createChild(const stage::Control& child, const std::string& path) = 0;
};

// A widget that shows one live control of the stage. It lives as long as the control and is
// brought in line with it after every event; it changes only what differs. A view of a nested
// sequence is also the host of that sequence's controls.
class ControlView : public ViewHost {
public:
    virtual QWidget* asWidget() = 0;
    virtual void sync(const stage::Control& control) = 0;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;
};

// The view of a button: a tap on it goes to the stage, and it is enabled while it has handlers.
template <class Button> class ButtonView final : public Button, public ControlView {
public:
    using Button::Button;

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override
    {
        const bool enabled = !control.handlers().empty();
        if (enabled != m_enabled) {
            m_enabled = enabled;
            this->setEnabled(enabled);
        }
    }

private:
    bool m_enabled = true;
};

// A tap on `button` goes to the control at `path`; a button made ahead is wired when its
// control comes.
inline void wireButton(QPushButton& button, const ViewContext& context, const std::string& path)
{
    button.setObjectName(QString::fromStdString(path));
    QObject::connect(
        &button, &QPushButton::clicked, &button, [&context, path] { context.tap(path); });
}

// A button view for the control at `path`, named after the path, wired to the context's taps;
// with an empty path, wired later.
template <class Button, class... Args>
ButtonView<Button>* makeButton(const ViewContext& context, const std::string& path,
    const QString& accessibleName, Args&&... args)
{
    auto* button = new ButtonView<Button>(std::forward<Args>(args)...);
    button->setAccessibleName(accessibleName);
    button->setFocusPolicy(Qt::NoFocus); // every key belongs to the app, so focus has no use
    if (!path.empty())
        wireButton(*button, context, path);
    return button;
}

// Setters that leave a widget alone when nothing changed, so an event repaints only what it
// touched.
void setTextIfChanged(QLabel& label, const QString& text);
void setShownIfChanged(QWidget& widget, bool shown);
void setRoleIfChanged(QWidget& widget, const char* property, const QVariant& value);

} // namespace qt::widgets
