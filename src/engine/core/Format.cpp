/*
 * Turns numbers and patterns into text. FormatList walks a pattern and passes what stands between
 * braces to FillHole, which picks an argument and pads what its ToString returns. A number is
 * first written out in full or exponent form and read into a Decimal; without a format General
 * prints that, and otherwise Pictured rounds it to the picture that PictureOf supplies. Unbalanced
 * braces and holes that cannot be filled end in a FormatError.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;
// The largest unsigned 64-bit value has 20 digits, so General never puts an integer in exponent
// form.
constexpr int integerDigits = 20;

/// A number as decimal digits, so that rounding acts on what a reader sees: 0.125 rounds to 0.13.
struct Decimal {
    bool isNegative = false;
    std::string digits; ///< No zeros at either end; empty for 0.
    int point = 0;      ///< How many digits stand before the decimal point; may lie outside `digits`.

    /// Reads "-1.25e+02" or "-125".
    explicit Decimal(std::string_view text) : isNegative(text.starts_with('-')) {
        const std::size_t exponent = text.find('e');
        digits = ReplaceAll(text.substr(0, exponent).substr(isNegative ? 1 : 0), ".", "");
        // Exponent form has one digit before its point, hence the + 1: "1.25e+02" gives digits 125
        // with point 3, "1.25e-01" gives point 0.
        point = exponent == npos ? std::ssize(digits) : *ParseNumber<int>(text.substr(exponent + 1)) + 1;
        DropTrailingZeros();
    }

    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void Round(int decimals) {
        const int kept = point + decimals;
        const bool roundsUp = At(kept) >= '5';
        digits.resize(std::clamp<int>(kept, 0, digits.size()));
        if (roundsUp) {
            // The carry runs through trailing nines: 9.96 at one decimal keeps 99, loses both and
            // becomes digit 1 with point 2, which is 10. If all are nines the search gives npos,
            // and npos + 1 wraps to 0, so everything is erased.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        DropTrailingZeros();
    }

    // Also gives zero a single form without a sign, so that -0.04 with the picture "0.0" prints
    // 0.0.
    void DropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) {
            point = 0;
            isNegative = false;
        }
    }

    std::string Sign() const { return isNegative ? "-" : ""; }

    std::string Whole(int leastDigits, bool isGrouped) const {
        std::string text;
        // At reads 0 outside the digits, so 5 with three least digits gives 005. A comma follows
        // wherever a multiple of three digits remains: 1,234,567.
        for (int left = std::max(point, leastDigits); left > 0; --left) {
            text += At(point - left);
            if (isGrouped && left > 1 && left % 3 == 1)
                text += ',';
        }
        return text;
    }

    /// With its point, or empty.
    std::string Fraction(int leastDigits) const {
        std::string text;
        for (int i = 0; i < std::max<int>(std::ssize(digits) - point, leastDigits); ++i)
            text += At(point + i);
        return text.empty() ? text : "." + text;
    }
};

std::string General(Decimal number, int precision) {
    constexpr int smallestPlainExponent = -4;
    const int exponent = number.point - 1;
    // A float of 1234567 has exponent 6 and stays plain; 10000000 has exponent 7, not below its
    // precision of 7, and gives 1E+07.
    if (exponent >= smallestPlainExponent && exponent < precision)
        return number.Sign() + number.Whole(1, false) + number.Fraction(0);
    number.point = 1;
    return fmt::format("{}{}{}E{:+03}", number.Sign(), number.At(0), number.Fraction(0), exponent);
}

std::string Pictured(Decimal number, std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.");
    if (first == npos)
        return std::string(picture);
    const std::size_t end = picture.find_last_of("0#.") + 1;
    const std::string_view places = picture.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));

    // Moves the point before rounding: 0.256 with "0%" gets point 2 and rounds to 26. Zero gets
    // point 2 as well, but Round sets it back to 0, so it prints 0% and not 00%.
    if (picture.find('%') != npos)
        number.point += 2;
    number.Round(std::ssize(fraction));
    return fmt::format("{}{}{}{}{}", number.Sign(), picture.substr(0, first),
                       number.Whole(std::ranges::count(whole, '0'), whole.find(',') != npos),
                       number.Fraction(static_cast<int>(fraction.rfind('0') + 1)), picture.substr(end));
}

/// The picture that a lettered format such as "F1" stands for; any other format is one already.
std::string PictureOf(std::string_view format) {
    // The format must not be empty, or substr throws; NumberToText sees to that. A picture such as
    // "00" may parse here too, and then comes back unchanged through the default case.
    const std::optional<unsigned char> given = ParseNumber<unsigned char>(format.substr(1));
    if (format.size() > 1 && !given)
        return std::string(format);
    const std::string zeros(given.value_or(2), '0');
    switch (format.front()) {
    case 'F':
        return "0." + zeros;
    case 'N':
        return "#,##0." + zeros;
    case 'P':
        return "#,##0." + zeros + " %";
    case 'D':
        return given.value_or(0) > 0 ? zeros : "0";
    default:
        return std::string(format);
    }
}

template <class Number>
std::string NumberToText(Number value, std::string_view format) {
    int precision = integerDigits;
    std::string text;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value))
            return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        precision = std::is_same_v<Number, float> ? floatDigits : doubleDigits;
        // Pictures work on these digits, not on the exact value: the float 123456792 with "F0"
        // gives 123456800.
        text = fmt::format("{:.{}e}", value, precision - 1);
    } else {
        text = std::to_string(value);
    }
    return format.empty() ? General(Decimal(text), precision) : Pictured(Decimal(text), PictureOf(format));
}

/// Fills "index[,width][:format]".
std::string FillHole(std::string_view hole, std::span<const FormatArgument> arguments) {
    // Splitting at the colon first keeps the comma of a format such as "#,##0" from being taken
    // for a width.
    const std::size_t colon = hole.find(':');
    // Read in place: a counter on the screen fills its pattern every frame, and that must not allocate.
    const std::string_view placing = hole.substr(0, colon);
    const std::size_t comma = placing.find(',');
    const auto index = ParseNumber<std::size_t>(placing.substr(0, comma));
    const auto width = ParseNumber<short>(comma == npos ? "0" : placing.substr(comma + 1));
    if (!index || *index >= arguments.size() || !width)
        throw FormatError(fmt::format("Cannot fill {{{}}} from {} arguments", hole, arguments.size()));

    const std::string text = arguments[*index].ToString(colon == npos ? "" : hole.substr(colon + 1));
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string FormatArgument::ToString(std::string_view format) const {
    return std::visit(
        [format]<class T>(const T& held) {
            // A text ignores its format, and so does a flag, which is held as text.
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return NumberToText(held, format);
        },
        value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == letter) {
            result += pattern[++i];
        } else {
            // The hole ends at the first closing brace, so a format cannot contain one.
            const std::size_t close = pattern.find('}', i);
            if (letter == '}' || close == npos)
                throw FormatError(fmt::format("Unbalanced brace in \"{}\"", pattern));
            result += FillHole(pattern.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
    }
    return result;
}

} // namespace Engine
