#pragma once
// The shop's count control on "shop_add": set while its "錢幣不夠" message is shown.
class count_con_publicPort {
public:
    virtual ~count_con_publicPort() = default;
    virtual void setMessge(bool shown) = 0;
};
