#pragma once

#include "engine/base/enum.h"

// A customer at a counter: the ice-cream bar and the cake counter.
BOOST_DEFINE_ENUM_CLASS(CustomerBeachState, STATE_CUSTOMER_IS_READY_TO_START, STATE_MOVING_TO_FINAL_POINT,
                        STATE_CREATE_ORDER, STATE_WAITING_ORDER, STATE_CUSTOMER_DONT_RECEIVE_ORDER,
                        STATE_CUSTOMER_RECEIVE_ORDER, STATE_RESET_CUSTOMER, NONE)

// A customer who walks by: the circus stand and the fair's crowd.
BOOST_DEFINE_ENUM_CLASS(CircusFeedingCustomerState, STATE_WALKING, STATE_WAITING_ORDER, STATE_EATING_FOOD,
                        STATE_THROWING_FOOD)
