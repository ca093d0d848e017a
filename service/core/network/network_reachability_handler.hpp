/*
 * Forwards the Wi-Fi-only switch, the waiting text and the creation of wait routines to
 * WaitAllowInternet, and keeps no state of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "service/core/network/wait_allow_internet.hpp"

namespace KWO {

// The static front of the network wait.
struct NetworkReachabilityHandler {
  static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
  static void isUseWiFiOnly(bool value) { WaitAllowInternet::isUseWiFiOnly() = value; }
  // With no predicates given, the wait goes on until the reachability allows loading, and its
  // dialog is never held back.
  static std::shared_ptr<WaitAllowInternet> WaitAllowLoading() { return std::make_shared<WaitAllowInternet>(); }
  static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                                             WaitAllowInternet::Predicate isDisplayDialog) {
    return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
  }
  static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
};

}  // namespace KWO
