#include "bills/xml_events.h"

#include <expat.h>

#include <memory>

namespace pw {
namespace {

std::string_view local_name(const XML_Char* name) {
    const std::string_view whole(name);
    const size_t colon = whole.rfind(':');
    return colon == std::string_view::npos ? whole : whole.substr(colon + 1);
}

struct Parsing {
    const XmlEvents& events;
    XML_Parser parser;
};

void on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
    const auto& parsing = *static_cast<Parsing*>(data);
    if (!parsing.events.start) return;
    std::map<std::string, std::string> named;
    for (const XML_Char** at = attributes; *at; at += 2)
        named.emplace(std::string(local_name(at[0])), at[1]);
    parsing.events.start(local_name(name), named);
}

void on_end(void* data, const XML_Char* name) {
    const auto& parsing = *static_cast<Parsing*>(data);
    if (parsing.events.end) parsing.events.end(local_name(name));
}

void on_text(void* data, const XML_Char* text, int length) {
    const auto& parsing = *static_cast<Parsing*>(data);
    if (parsing.events.text) parsing.events.text({text, static_cast<size_t>(length)});
}

// A workbook has no use for entities of its own: one that declares them is stopped, so that
// none is expanded ("a billion laughs").
void on_entity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
               const XML_Char*, const XML_Char*, const XML_Char*) {
    XML_StopParser(static_cast<Parsing*>(data)->parser, XML_FALSE);
}

}  // namespace

bool parse_xml(std::string_view document, const XmlEvents& events) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate("UTF-8"), &XML_ParserFree);
    if (!parser) return false;
    Parsing parsing{events, parser.get()};
    XML_SetUserData(parser.get(), &parsing);
    XML_SetElementHandler(parser.get(), on_start, on_end);
    XML_SetCharacterDataHandler(parser.get(), on_text);
    XML_SetEntityDeclHandler(parser.get(), on_entity);
    // Expat takes its input in pieces whose length fits an int; the last one says it is last.
    constexpr size_t kPiece = 1 << 20;
    for (size_t at = 0;; at += kPiece) {
        const std::string_view piece = document.substr(at, kPiece);
        const bool last = at + kPiece >= document.size();
        if (XML_Parse(parser.get(), piece.data(), static_cast<int>(piece.size()), last) !=
            XML_STATUS_OK)
            return false;
        if (last) return true;
    }
}

}  // namespace pw
