    MyView()
