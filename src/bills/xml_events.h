#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pw {

// What a reader of an XML document is told, element by element, through Expat. Names come
// without their namespace prefix ("x:row" is "row"); texts are UTF-8.
struct XmlEvents {
    std::function<void(std::string_view name, const std::map<std::string, std::string>& attributes)>
        start;
    std::function<void(std::string_view name)> end;
    std::function<void(std::string_view text)> text;
};

// Whether the document was well formed to its end; a document that declares entities of its own
// is refused, so that none can be expanded.
bool parse_xml(std::string_view document, const XmlEvents& events);

}  // namespace pw
