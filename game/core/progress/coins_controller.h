#pragma once

#include "engine/base/event.h"

// The coin balance. It is read once a run and saves every change. Games pay through MoneyController.
namespace CoinsController {

int GetCoins();
void SetCoins(int coins);
void ReceiveCoins(int coinsReceived);

// Raised with the new balance.
Event<int>& OnCoinsCountChangedEvent();

}  // namespace CoinsController
