/*
 * Pins the texts that errors expose: the type names given by exception_type_name and the message
 * of a parameter error.
 */
#include "engine/core/errors.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Errors, TypeNamesAreStable) {
  EXPECT_EQ(exception_type_name(NullReferenceError("x")), "NullReferenceError");
  EXPECT_EQ(exception_type_name(MissingReferenceError("x")), "MissingReferenceError");
  EXPECT_EQ(exception_type_name(ArgumentNullError("value", "x")), "ArgumentNullError");
  EXPECT_EQ(exception_type_name(ArgumentOutOfRangeError("index", "x")), "ArgumentOutOfRangeError");
  // A standard library type keeps its namespace prefix, while the engine's own types are named
  // without one.
  EXPECT_EQ(exception_type_name(std::out_of_range("x")), "std::out_of_range");
}

TEST(Errors, ParameterErrorsNameTheParameterAndAreArgumentErrors) {
  const ArgumentOutOfRangeError error("index", "Index was out of range.");
  EXPECT_EQ(error.param_name(), "index");
  EXPECT_STREQ(error.what(), "Index was out of range. (Parameter 'index')");
  // Code that catches ArgumentError therefore catches this one too.
  EXPECT_NE(dynamic_cast<const ArgumentError*>(&error), nullptr);
}

}  // namespace
}  // namespace engine
