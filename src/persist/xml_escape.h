#pragma once
// Character escaping of XML text and attribute values.

#include <string>
#include <string_view>

// Appends text with "&", "<" and ">" (and, for an attribute value, '"') written as entity
// references. Control characters and a leading or trailing space become numeric
// references too, because the reader drops the former and trims the latter.
void AppendXmlEscaped(std::string& out, std::string_view text, bool attribute);

// Decodes the predefined entities (&amp; &lt; &gt; &quot; &apos;) and numeric references
// (&#65; &#x41;). A reference above 255 cannot be held in single-byte text and becomes
// '?'. An unknown or malformed reference (also &#0;) is kept as it is.
std::string DecodeXmlEntities(std::string_view text);
