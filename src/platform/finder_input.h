#pragma once
// What a finder's search box takes as the user types: the user's input method (names typed in
// Hangul), or the keys' own letters (codes, English names) or digits past the input method. In
// the latter two the Hangul key is the user's own switch back to the input method.
namespace platform {

enum class FinderInput { Native, Latin, Digits };

// The input of the finders shown on this thread while the scope lives; the one before it after.
class FinderInputScope {
public:
    explicit FinderInputScope(FinderInput input);
    ~FinderInputScope();
    FinderInputScope(const FinderInputScope&) = delete;
    FinderInputScope& operator=(const FinderInputScope&) = delete;

private:
    FinderInput previous_;
};

// Native outside every scope.
FinderInput currentFinderInput();

} // namespace platform
