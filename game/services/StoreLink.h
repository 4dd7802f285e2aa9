#pragma once

#include <string>
#include <string_view>

namespace game {

// The one way the services open a link that came from outside (a remote setting): an http or
// https address, or a package name in reverse-domain form, which opens that package's store
// page. Anything else is refused with a warning. Returns whether something was opened.
bool OpenStoreLink(const std::string& link);

// A package name: two or more dot-separated parts of letters, digits and "_", each starting
// with a letter.
bool IsPackageName(const std::string& text);
// An http or https address with a host and no white space or control characters.
bool IsWebLink(const std::string& text);
// Whether `text` begins with `prefix`, a lower-case prefix, in any case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace game
