#pragma once

// A pleased customer's giggle, one of two at random.
void PlayLaugh();
void StopLaugh();
