/*
 * Answers a name query with the delegate object instead of the marker's own, or with nothing when
 * none is set.
 */
#include "tutorial/FeatureDelegate.h"

namespace drift {

void FeatureDelegate::IsID(const std::string& check, std::vector<GameObject*>& objects) {
    if (ID == check && delegateObject) objects.push_back(delegateObject);
}

}  // namespace drift
