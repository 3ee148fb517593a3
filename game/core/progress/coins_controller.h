#pragma once

#include "engine/base/event.h"
#include "engine/system/preference_rules.h"

// The coin balance. It is read once a run and saves every change. Games pay through MoneyController.
namespace CoinsController {

int GetCoins();
void SetCoins(int coins);
void ReceiveCoins(int coinsReceived);

// Raised with the new balance.
Event<int>& OnCoinsCountChangedEvent();

// A stored balance below zero is damage.
void AddPreferenceRules(PreferenceRules& rules);

}  // namespace CoinsController
