#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An enumeration declared with BOOST_DEFINE_ENUM_CLASS, or described with BOOST_DESCRIBE_ENUM.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

// The members in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto each) { values.push_back(each.value); });
  return values;
}

// Empty for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
  const char* name = "";
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto each) {
    if (each.value == value) name = each.name;
  });
  return name;
}

template <NamedEnum E>
std::optional<E> EnumNamed(std::string_view name) {
  std::optional<E> value;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto each) {
    if (name == each.name) value = each.value;
  });
  return value;
}
