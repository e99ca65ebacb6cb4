#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace mt {

struct TheoryQuestion {
    std::string_view q;
    int ok;  ///< The right one of the answers.
    std::array<std::string_view, 4> a;
};

/// One sitting of the theory test: questions from the bank without repeats, different every time.
class TheoryTest {
public:
    static constexpr int Length = 10;
    static constexpr int PassMark = 8;

    static std::span<const TheoryQuestion> Bank();

    TheoryTest();

    /// Neither may be called once the test is over.
    const TheoryQuestion& Current() const;
    void Answer(int choice);

    int Answered() const { return _answered; }
    int Score() const { return _score; }
    bool IsOver() const { return _answered == Length; }
    bool Passed() const { return _score >= PassMark; }

private:
    std::vector<int> _drawn;
    int _answered = 0;
    int _score = 0;
};

}  // namespace mt
