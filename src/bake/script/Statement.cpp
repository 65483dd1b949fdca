/*
 * Answers queries about one parsed script line: values by position, flags, and attributes as text,
 * numbers or vectors. Numeric text goes through a small recursive-descent calculator that computes
 * while it reads, so no expression tree is built. Malformed numbers, missing values and wrong
 * counts all end in Fail, which throws with the statement's file and line.
 */
#include "bake/script/Statement.h"

#include "bake/SourceError.h"

#include <algorithm>
#include <charconv>

namespace Velk::Bake {

namespace {

class Calculator {
public:
    Calculator(const Statement& statement, std::string_view text) : _statement(statement), _text(text), _rest(text) {}

    std::vector<float> List()
    {
        std::vector<float> numbers{Sum()};
        while (Accept(','))
            numbers.push_back(Sum());
        // Text left after the last number, as in "2x", is an error.
        Require(_rest.empty());
        return numbers;
    }

private:
    float Sum()
    {
        float sum = Product();
        // The minus is only looked at here; Factor takes it and negates, so "5-2*3" is summed as 5
        // + (-2)*3 = -1.
        while (_rest.starts_with('-') || Accept('+'))
            sum += Product();
        return sum;
    }

    float Product()
    {
        float product = Factor();
        for (;;) {
            if (Accept('*'))
                product *= Factor();
            else if (Accept('/'))
                product /= Factor();
            else
                return product;
        }
    }

    float Factor()
    {
        if (Accept('-'))
            return -Factor();
        if (Accept('(')) {
            const float sum = Sum();
            Require(Accept(')'));
            return sum;
        }
        float number = 0;
        // from_chars skips no spaces, so "1, 2" is rejected, as is a number too large for a float.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        Require(error == std::errc{});
        _rest.remove_prefix(end - _rest.data());
        return number;
    }

    bool Accept(char symbol)
    {
        const bool isNext = _rest.starts_with(symbol);
        if (isNext)
            _rest.remove_prefix(1);
        return isNext;
    }

    void Require(bool isWellFormed) const
    {
        if (!isWellFormed)
            _statement.Fail(fmt::format("\"{}\" is not a number", _text));
    }

    const Statement& _statement;
    // Both views point into the caller's text, which must outlive the calculator. This one stays
    // whole for the error message while _rest shrinks.
    std::string_view _text;
    std::string_view _rest;
};

} // namespace

void Statement::Fail(std::string_view reason) const { throw SourceError(File, Line, reason); }

const std::string& Statement::Value(std::size_t index) const
{
    if (index >= Values.size())
        Fail(fmt::format("\"{}\" lacks a value", Word));
    return Values[index];
}

bool Statement::HasFlag(std::string_view flag) const { return std::ranges::find(Values, flag) != Values.end(); }

std::optional<std::string> Statement::Text(std::string_view key) const
{
    const auto attribute = Attributes.find(key);
    return attribute == Attributes.end() ? std::nullopt : std::optional(attribute->second);
}

float Statement::Number(std::string_view key, float fallback) const
{
    const auto text = Text(key);
    // The fallback covers a missing attribute; one that is present but malformed throws.
    return text ? EvaluateNumber(*text) : fallback;
}

glm::vec3 Statement::Vector(std::string_view key, glm::vec3 fallback) const
{
    const auto text = Text(key);
    if (!text)
        return fallback;
    // Evaluate has already limited the count to one through three, which leaves two to reject.
    const std::vector<float> numbers = Evaluate(*text, 1, 3);
    if (numbers.size() == 2)
        Fail(fmt::format("\"{}\" takes one number or three", key));
    return numbers.size() == 1 ? glm::vec3(numbers[0]) : glm::vec3(numbers[0], numbers[1], numbers[2]);
}

std::vector<float> Statement::Evaluate(std::string_view list, std::size_t fewest, std::size_t most) const
{
    std::vector<float> numbers = Calculator(*this, list).List();
    if (numbers.size() < fewest || numbers.size() > most)
        Fail(fmt::format("\"{}\" has too {} numbers", list, numbers.size() < fewest ? "few" : "many"));
    return numbers;
}

} // namespace Velk::Bake
