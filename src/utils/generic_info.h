#pragma once

// The element types of designer-set lists of pairs and triples.

template <class First, class Second> struct GenericInfo {
    First Item{};
    Second Item2{};
};

template <class First, class Second, class Third> struct GenericInfo3 {
    First Item{};
    Second Item2{};
    Third Item3{};
};
