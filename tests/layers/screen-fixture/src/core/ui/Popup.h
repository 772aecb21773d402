// Fixture: a common popup layer of the lowest floor, which every library shows.
class Popup : public ModalLayer<Popup> {};
