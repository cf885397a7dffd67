#pragma once

#include <string>

#include "engine/scene/component.h"
#include "meta/shop/limited_time_offer.h"

class Button;

/// Shows the seven-day offer once, over the landing page, with the time that is left of it.
class LimitedTimeOfferPopup : public Component {
public:
    static constexpr const char* SCENE_NAME = "Popup LTO";

    TumboFray::Shop::LimitedTimeOffer limitedTimeOffer;
    Ref<Button> closeButton;
    /// Closes the popup and opens the shop, where the offer is bought.
    OptionalRef<Button> shopButton;
    /// What the popup is called in the analytics.
    std::string msg = "Limited Time Offer";
    FIELDS(limitedTimeOffer, closeButton, shopButton, msg)

    void Close();

private:
    void OnStart() override;
    void Leave(const char* result);
};
