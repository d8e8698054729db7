#include "web/widgets/element.h"

#include <cstdio>

namespace web::widgets {

Json element(std::string_view tag, Json attributes)
{
    Json made = Json::array();
    made.push_back(tag);
    made.push_back(std::move(attributes));
    return made;
}

Json textElement(std::string_view tag, std::string_view cls, std::string text)
{
    Json made = element(tag, cls.empty() ? Json::object() : Json { { "class", cls } });
    made.push_back(std::move(text));
    return made;
}

Json htmlElement(std::string_view tag, std::string_view cls, std::string html)
{
    return element(tag, { { "class", cls }, { "html", std::move(html) } });
}

void appendIf(Json& parent, Json child)
{
    if (!child.is_null())
        parent.push_back(std::move(child));
}

std::string styleNumber(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

} // namespace web::widgets
