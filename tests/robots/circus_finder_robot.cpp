/*
 * Taps the first package within reach on each call.
 */
#include "tests/robots/robot.h"

const RobotFor kPackageFinder({"CircusFind"},
                              [](Robot& robot) { robot.Tap(Sight::FirstTouchable(Sight::Named("circus_package"))); });
