/*
 * Turns JSON text into a tree of JsonValue and finds object members in it by name. ParseJson runs
 * a recursive descent over the text with one shared position: Value skips white space and chooses
 * a method by the first character, and Array and Object call Value again one level deeper. On
 * success each method leaves the position just past what it read, which the next one relies on.
 * The first failure stores its message, and false is passed up through all levels, so the line
 * count stops where the trouble was met.
 */
#include "core/import/json.h"

#include <cstdlib>

#include "core/division/translate.h"

namespace {

// Bounds the recursion, so that a long run of '[' ends in an error and not in a stack overflow.
// The outermost value has depth 0, so a value inside 100 arrays is still read and one inside 101
// is refused.
constexpr int MaxDepth = 100;

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool Parse(JsonValue& out) {
        if (!Value(out, 0)) return false;
        Space();
        // Space has skipped trailing white space, so whatever is left is a second value or stray
        // text.
        if (i_ < text_.size())
            return Fail(Texts::translate("Import", "text after the end of the JSON value"));
        return true;
    }

    // Counted in Space alone. That is enough because String refuses raw line breaks and no other
    // method steps over one.
    int line = 1;
    std::string error;

  private:
    // Returns false so that a caller can report and give up in one return statement.
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    void Space() {
        while (i_ < text_.size()) {
            const char c = text_[i_];
            if (c == '\n') {
                ++line;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++i_;
        }
    }

    bool Literal(std::string_view word) {
        // Near the end substr gives fewer characters, which then do not match. What follows the
        // word is not looked at: "trueX" passes here and fails in the caller, which finds no ','
        // or closing bracket, or text after the end.
        if (text_.substr(i_, word.size()) != word)
            return Fail(Texts::translate("Import", "a value that is not JSON"));
        i_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth) {
        if (depth > MaxDepth) return Fail(Texts::translate("Import", "values nested too deep"));
        Space();
        if (i_ >= text_.size())
            return Fail(Texts::translate("Import", "the JSON ends where a value should be"));
        // Taken after Space, so that it is the line the value starts on and not the one where the
        // text before it ended.
        out.Line = line;
        const char c = text_[i_];
        switch (c) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"':
                out.Type = JsonValue::Kind::String;
                return String(out.String);
            case 't':
                out.Type = JsonValue::Kind::Bool;
                out.Bool = true;
                return Literal("true");
            case 'f':
                out.Type = JsonValue::Kind::Bool;
                return Literal("false");
            case 'n':
                out.Type = JsonValue::Kind::Null;
                return Literal("null");
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return Number(out);
                return Fail(Texts::Fill(Texts::translate("Import", "an unexpected '%1'"),
                                        {std::string(1, c)}));
        }
    }

    // The text is checked against the shape of a number before strtod sees it, because strtod
    // alone would also take forms such as "inf" or hexadecimal.
    bool Number(JsonValue& out) {
        const size_t start = i_;
        if (text_[i_] == '-') ++i_;
        // Steps over a run of digits and tells whether there was at least one, which each of the
        // three parts of a number needs.
        const auto digits = [&] {
            const size_t from = i_;
            while (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9') ++i_;
            return i_ > from;
        };
        if (!digits()) return Fail(Texts::translate("Import", "a number without digits"));
        if (i_ < text_.size() && text_[i_] == '.') {
            ++i_;
            if (!digits())
                return Fail(Texts::translate("Import", "a number without digits after its point"));
        }
        if (i_ < text_.size() && (text_[i_] == 'e' || text_[i_] == 'E')) {
            ++i_;
            if (i_ < text_.size() && (text_[i_] == '+' || text_[i_] == '-')) ++i_;
            if (!digits())
                return Fail(Texts::translate("Import", "a number without digits in its exponent"));
        }
        out.Type = JsonValue::Kind::Number;
        // The copy gives strtod the closing zero byte that a string_view does not promise.
        out.Number = std::strtod(std::string(text_.substr(start, i_ - start)).c_str(), nullptr);
        return true;
    }

    // Writes one code point as one to four bytes: the first carries the length and the top bits,
    // each further one six bits. U+20AC becomes E2 82 AC. The caller has already joined or refused
    // surrogates, so none arrive here.
    static void AppendUtf8(std::string& out, unsigned int code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool Hex4(unsigned int& code) {
        // Checked once for all four digits, so the loop can read without further tests.
        if (i_ + 4 > text_.size())
            return Fail(Texts::translate("Import", "a \\u escape cut short"));
        code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text_[i_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned int>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned int>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned int>(c - 'A' + 10);
            else
                return Fail(Texts::translate("Import", "a \\u escape that is not hexadecimal"));
        }
        return true;
    }

    // Appends to out without clearing it, so callers pass an empty string. The position must be on
    // the opening quote, which both callers have checked.
    bool String(std::string& out) {
        ++i_;  // the opening quote
        while (true) {
            if (i_ >= text_.size())
                return Fail(Texts::translate("Import", "a string that is never closed"));
            const char c = text_[i_++];
            if (c == '"') return true;
            // Refuses every raw control character, not just line breaks. Without the cast, bytes
            // of UTF-8 letters could be negative and be refused as well.
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail(Texts::translate("Import", "a line break inside a string"));
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= text_.size())
                return Fail(Texts::translate("Import", "a string that is never closed"));
            const char e = text_[i_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned int code = 0;
                    if (!Hex4(code)) return false;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned int low = 0;
                        if (text_.substr(i_, 2) != "\\u")
                            return Fail(Texts::translate("Import", "half a surrogate pair"));
                        i_ += 2;
                        if (!Hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF)
                            return Fail(Texts::translate("Import", "half a surrogate pair"));
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        return Fail(Texts::translate("Import", "half a surrogate pair"));
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    return Fail(Texts::Fill(Texts::translate("Import", "an unknown escape '\\%1'"),
                                            {std::string(1, e)}));
            }
        }
    }

    bool Array(JsonValue& out, int depth) {
        out.Type = JsonValue::Kind::Array;
        ++i_;
        Space();
        // The empty array is settled before the loop. Inside it a value must follow each ',', so
        // "[1,]" fails when Value meets the ']'.
        if (i_ < text_.size() && text_[i_] == ']') {
            ++i_;
            return true;
        }
        while (true) {
            // The element is parsed in place. Nested calls add only to that element's own lists,
            // so the reference to it stays valid meanwhile.
            out.Items.emplace_back();
            if (!Value(out.Items.back(), depth + 1)) return false;
            Space();
            if (i_ >= text_.size())
                return Fail(Texts::translate("Import", "an array that is never closed"));
            if (text_[i_] == ',') {
                ++i_;
                continue;
            }
            if (text_[i_] == ']') {
                ++i_;
                return true;
            }
            return Fail(Texts::translate("Import", "a ',' or ']' missing in an array"));
        }
    }

    bool Object(JsonValue& out, int depth) {
        out.Type = JsonValue::Kind::Object;
        ++i_;
        Space();
        if (i_ < text_.size() && text_[i_] == '}') {
            ++i_;
            return true;
        }
        while (true) {
            Space();
            // This also refuses a ',' before the closing '}', since a further name has to follow
            // it.
            if (i_ >= text_.size() || text_[i_] != '"')
                return Fail(Texts::translate("Import", "a member without a name"));
            std::string key;
            if (!String(key)) return false;
            Space();
            if (i_ >= text_.size() || text_[i_] != ':')
                return Fail(Texts::translate("Import", "a ':' missing in an object"));
            ++i_;
            // A repeated name is not refused: both members are kept in the order of the text, and
            // Get finds the first.
            out.Members.push_back({std::move(key), JsonValue{}});
            if (!Value(out.Members.back().Value, depth + 1)) return false;
            Space();
            if (i_ >= text_.size())
                return Fail(Texts::translate("Import", "an object that is never closed"));
            if (text_[i_] == ',') {
                ++i_;
                continue;
            }
            if (text_[i_] == '}') {
                ++i_;
                return true;
            }
            return Fail(Texts::translate("Import", "a ',' or '}' missing in an object"));
        }
    }

    std::string_view text_;
    size_t i_ = 0;
};

}  // namespace

// Gives null for a missing key and for any value without members, so callers need not check the
// kind first. The pointer leads into this value and is good only while its members stay unchanged.
const JsonValue* JsonValue::Get(std::string_view key) const {
    for (const auto& [name, value] : Members)
        if (name == key) return &value;
    return nullptr;
}

bool ParseJson(std::string_view text, JsonValue& out, int& line, std::string& error) {
    Parser parser(text);
    // Parsing appends to strings and lists, so anything left in out from before would mix with the
    // new tree. After a failure out holds whatever was read up to that point.
    out = JsonValue{};
    const bool ok = parser.Parse(out);
    line = parser.line;
    error = parser.error;
    return ok;
}
