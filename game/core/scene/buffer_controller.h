#pragma once

#include <any>
#include <optional>

#include "engine/base/enum.h"

BOOST_DEFINE_ENUM_CLASS(BufferKey, KEY_CIRCUS_SORTER_ORDER, KEY_CIRCUS_SORTER_CUSTOMER, KEY_LEVEL_FINISHED,
                        KEY_MONEY_GAINED, KEY_CUSTOMERS_MAX, KEY_FAIR_SORTER_CUSTOMER, KEY_FAIR_SORTER_CUSTOMER_ORDER,
                        KEY_CUSTOMERS_SERVED)

// Hands values to the next scene, whose components read them in OnCreate: they are gone before OnStart.
// Store plain values, since the old scene's objects are gone by then.
class BufferController {
 public:
  // A key that is taken keeps its first value.
  static void AddTemporaryData(BufferKey dataKey, const std::any& dataValue);

  // None if nothing is stored; throws if what is stored is no T.
  template <class T>
  static std::optional<T> GetTemporaryDataByKey(BufferKey dataKey) {
    const std::any* value = Find(dataKey);
    if (!value) return std::nullopt;
    return std::any_cast<T>(*value);
  }

 private:
  static const std::any* Find(BufferKey dataKey);
};
