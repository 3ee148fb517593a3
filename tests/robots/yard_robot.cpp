/*
 * Taps a reachable circus_package, or touches nothing when there is none.
 */
#include "tests/robots/robot.h"

const RobotFor kYardRobot({"CircusYard"},
                          [](Robot& robot) { robot.Tap(Sight::FirstTouchable(Sight::Named("circus_package"))); });
