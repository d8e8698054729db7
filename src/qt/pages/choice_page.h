#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/page_frame.h"

#include <vector>

class QVBoxLayout;

namespace qt::pages {

// The examination choice, or the choice of a package of one examination.
class ChoicePage final : public Page {
public:
    // `exam` is the examination whose packages are offered, none for the examination choice.
    ChoicePage(const ViewContext& context, std::optional<model::Exam> exam);

    ControlView* createChild(const stage::Control& child, const std::string& path) override;

private:
    // A choice button's role, its accessible name and its two-line face.
    struct Face {
        model::ControlRole role;
        QString accessibleName;
        QString text;
    };

    const ViewContext& m_context;
    widgets::PageFrame m_frame;
    std::vector<Face> m_faces;
    QVBoxLayout* m_buttons;
};

} // namespace qt::pages
